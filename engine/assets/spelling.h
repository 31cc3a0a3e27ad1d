#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rw {

// "; did you mean \"size\"?" for the known name nearest to a misspelt `word` (a few edits away,
// same first letter, case ignored), or empty when nothing is near enough to be a typo.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& known);

}  // namespace rw
