#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rw {

// How one field type is read from and written to authored data. Specialisations of Codec<T>
// live in engine/assets/field_codec.h (include it in the .cpp that defines Fields()).
struct FieldCodec;
template <class T>
struct Codec;

struct FieldRef {
  void* value;
  const FieldCodec* codec;
  bool required = false;  // a description without it (or with null) is a load error
};

// Components and assets list their authored fields once; loading, dumping and validation all
// walk that one list.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  template <class T>
  void operator()(const char* name, T& value) {
    Visit(name, FieldRef{&value, &Codec<T>::Get()});
  }
  // A field every description must give, such as both ends of a rope.
  template <class T>
  void Required(const char* name, T& value) {
    Visit(name, FieldRef{&value, &Codec<T>::Get(), true});
  }
  virtual void Visit(const char* name, FieldRef field) = 0;
};

// Methods that authored data may call by name (animation events, Invoke, SendMessage).
class MethodTable {
 public:
  MethodTable() = default;
  // A table for one look-up: it keeps only the method called `wanted`.
  explicit MethodTable(std::string_view wanted) : wanted_(wanted), filtered_(true) {}

  template <class F>
  void operator()(const char* name, F&& call) {
    if (filtered_ && wanted_ != name) return;
    methods_.push_back({name, std::function<void()>(std::forward<F>(call))});
  }
  const std::function<void()>* Find(std::string_view name) const {
    for (auto& m : methods_)
      if (m.name == name) return &m.call;
    return nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& m : methods_) names.push_back(m.name);
    return names;
  }

 private:
  struct Method {
    std::string name;
    std::function<void()> call;
  };
  std::vector<Method> methods_;
  std::string_view wanted_;
  bool filtered_ = false;
};

}  // namespace rw
