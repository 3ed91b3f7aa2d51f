#pragma once
#include <type_traits>

// Declares the JSON mapping of a data class: the listed fields, in this order, are
// the keys of its JSON object. Place the macro after the struct, in the struct's
// namespace (the mapping is found by argument-dependent lookup):
//
//     struct UserData {
//         std::string id;
//         std::string username;
//         int32_t role_id = 2;
//     };
//     ENGINE_JSON(UserData, id, username, role_id)
//
// ENGINE_JSON_DERIVED(Type, Base, fields...) maps a class derived from a mapped
// base: the base's keys come first, then the listed fields.
#define ENGINE_JSON(Type, ...)                                                                  \
    template <typename Self, typename Visitor>                                                  \
        requires std::is_same_v<std::remove_const_t<Self>, Type>                                \
    inline void EngineJsonVisit(Self& self, Visitor&& visit) {                                  \
        (void)self;                                                                             \
        (void)visit;                                                                            \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                              \
    }

#define ENGINE_JSON_DERIVED(Type, Base, ...)                                                    \
    template <typename Self, typename Visitor>                                                  \
        requires std::is_same_v<std::remove_const_t<Self>, Type>                                \
    inline void EngineJsonVisit(Self& self, Visitor&& visit) {                                  \
        EngineJsonVisit(::engine::json_detail::AsBase<Base>(self), visit);                      \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                              \
    }

#define ENGINE_JSON_VISIT_FIELD(field) visit(#field, self.field);

// Applies action(x) to each argument; up to 256 arguments.
#define ENGINE_JSON_FOR_EACH(action, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(action, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(action, first, ...) \
    action(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(action, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
    ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__

namespace engine::json_detail {

// The base-class part of a record, keeping its constness.
template <typename Base, typename Self>
auto& AsBase(Self& self) {
    if constexpr (std::is_const_v<Self>)
        return static_cast<const Base&>(self);
    else
        return static_cast<Base&>(self);
}

// A type with a declared JSON mapping.
template <typename T>
concept Record = requires(T& value) { EngineJsonVisit(value, [](const char*, auto&) {}); };

} // namespace engine::json_detail
