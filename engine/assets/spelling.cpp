#include "engine/assets/spelling.h"

#include <algorithm>
#include <cctype>

namespace rw {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits (insert, delete, replace, swap two neighbours) from a to b, case ignored.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string DidYouMean(std::string_view word, const std::vector<std::string>& known) {
  // A third of the word may be wrong, at least two letters: "sise" finds "size", "x" finds nothing.
  const size_t allowed = std::max<size_t>(2, word.size() / 3);
  const std::string* best = nullptr;
  size_t bestDistance = allowed + 1;
  for (const std::string& name : known) {
    // Typing rarely misses the first letter; without this "Nope" would find "Rope".
    if (word.empty() || name.empty() || Lower(word[0]) != Lower(name[0])) continue;
    const size_t distance = Distance(word, name);
    if (distance < bestDistance && distance < std::max(word.size(), name.size())) {
      best = &name;
      bestDistance = distance;
    }
  }
  return best ? "; did you mean \"" + *best + "\"?" : "";
}

}  // namespace rw
