#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// Type names as the log lines print them: the namespaces joined with "."
// ("Quor.Tweener"), and the short form without namespaces ("Tweener").
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace engine
