// What a finished purchase gives is the economy's to credit: the purchase manager knows its products and
// their payments, and hands the product's id to the grants the start-up gave it.
#pragma once

#include <string>

namespace Quindle
{

class ProductGrants
{
public:
    virtual ~ProductGrants() = default;
    // Credits what the product gives; false for a product that gives nothing known.
    virtual bool Grant(const std::string& productId) = 0;
};

} // namespace Quindle
