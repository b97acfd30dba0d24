// Text forms of native values.
#include "sdk/bridge/NativeMap.h"

#include <cstdio>

namespace sdk::bridge
{

// Gives the text form of whichever type the value holds, calling itself for the entries of a
// nested map, so a map within a map reads like {a={b=1}, c=true}.
std::string NativeValue::ToString() const
{
    struct Visit
    {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(float v) const { return Number(v); }
        std::string operator()(double v) const { return Number(v); }
        std::string operator()(const std::shared_ptr<NativeMap>& m) const
        {
            // A null map pointer prints as {}, the same as an empty map.
            std::string out = "{";
            if (m)
                for (std::size_t i = 0; i < m->size(); ++i)
                    out += (i ? ", " : "") + (*m)[i].first + "=" + (*m)[i].second.ToString();
            return out + "}";
        }
        static std::string Number(double v)
        {
            char buf[40];
            // Seventeen significant digits let any finite double be read back exactly. A float is
            // widened first, so 0.1f prints 0.10000000149011612, while 2.0 prints 2.
            std::snprintf(buf, sizeof buf, "%.17g", v);
            return buf;
        }
    };
    return std::visit(Visit{}, value);
}

} // namespace sdk::bridge
