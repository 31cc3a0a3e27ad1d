#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"

namespace rw {

// Component types by their authored name, so scene files can say "type": "Rigidbody2D".
class TypeRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static bool Register(std::string name) {
    Add(std::move(name), typeid(T), [] {
      auto made = std::make_unique<T>();
      made->frameHooks_ = FrameHooksOf<T>();
      return std::unique_ptr<Component>(std::move(made));
    });
    return true;
  }
  static void Add(std::string name, std::type_index type, Factory factory);
  // Null for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Has(std::string_view name);
  static std::string_view NameOf(const Component& component);
  static std::vector<std::string> Names();
};

}  // namespace rw

// Registers a component type under its class name; put it in the type's .cpp file.
#define RW_REGISTER_COMPONENT(T) \
  static const bool kRegistered##T [[maybe_unused]] = ::rw::TypeRegistry::Register<T>(#T)
