// Typed named values kept on state machines (VarInt, VarString, ...).
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace framework
{

// Keeps values of different types behind one base class, so a holder can ask each for its type at
// run time and copy it without knowing that type. Var<T> answers both from its template argument.
class Variable
{
public:
    virtual ~Variable() = default;
    virtual std::type_index ValueType() const = 0;
    virtual std::unique_ptr<Variable> Clone() const = 0;
};

template <typename T> class Var : public Variable
{
public:
    Var() = default;
    Var(T value) : Value(std::move(value)) {}
    operator const T&() const { return Value; }

    std::type_index ValueType() const override { return typeid(T); }
    std::unique_ptr<Variable> Clone() const override { return std::make_unique<Var<T>>(Value); }

    // The braces matter for the plain types: a default VarInt holds 0 and a default VarBool holds
    // false, not an indeterminate value.
    T Value{};
};

using VarBool = Var<bool>;
using VarInt = Var<int>;
using VarLong = Var<long long>;
using VarFloat = Var<float>;
using VarDouble = Var<double>;
using VarString = Var<std::string>;
using VarVector3 = Var<engine::Vector3>;
using VarQuaternion = Var<engine::Quaternion>;

} // namespace framework
