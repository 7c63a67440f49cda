#pragma once
// The marker of a singleton class: the resource that holds a ready-made object
// with the component, and whether a found instance is kept across scene loads.
// A class carries it by declaring  static SingletonAttribute Marker();
#include <string>

namespace moonvale {

struct SingletonAttribute {
    std::string Name;
    bool IsDontDestroy = false;
};

template <class T>
concept HasSingletonAttribute = requires {
    { T::Marker() } -> std::same_as<SingletonAttribute>;
};

}  // namespace moonvale
