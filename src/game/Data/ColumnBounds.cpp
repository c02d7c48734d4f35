/*
 * Tests a value against the two ends of a column's range and words that range for a message, with
 * both ends already resolved to numbers by the caller.
 */
#include "game/Data/ColumnBounds.h"

#include <fmt/format.h>

#include <cmath>

namespace OrvaneGame
{

namespace
{

std::string End(double value, std::string_view column)
{
    return column.empty() ? fmt::format("{}", value) : fmt::format("the row's {}, {}", column, value);
}

} // namespace

bool ColumnBounds::HoldsExactly(double value, double least, double most) const
{
    // Every comparison with NaN is false.
    const bool isAboveLeast = IsLeastExcluded ? value > least : value >= least;
    // Without the finiteness test, an infinite value would pass wherever `most` is infinite.
    return std::isfinite(value) && isAboveLeast && value <= most;
}

std::string ColumnBounds::Expected(double least, double most) const
{
    // Both ends name one column and so share its value; printing `least` alone is enough.
    if (!LeastColumn.empty() && LeastColumn == MostColumn)
        return fmt::format("{}, the row's {}", least, LeastColumn);
    const std::string from = End(least, LeastColumn);
    if (std::isinf(most))
        return IsLeastExcluded ? "more than " + from : from + " or more";
    const std::string to = End(most, MostColumn);
    return IsLeastExcluded ? fmt::format("more than {} and at most {}", from, to) : fmt::format("{} to {}", from, to);
}

} // namespace OrvaneGame
