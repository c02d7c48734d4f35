#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace OrvaneGame
{

/// The values of a number column in which the game plays. A row type declares one beside each number column, as a
/// described static member named after the column with `_BOUNDS` added; the table manager refuses a value outside
/// with its cell. An end may be another column of the same row, named. Neither NaN nor an infinity is ever inside.
struct ColumnBounds
{
    double Least = 0;
    double Most = std::numeric_limits<double>::infinity();
    bool IsLeastExcluded = false;
    /// When not empty, the end is this column's value in the same row.
    std::string_view LeastColumn;
    std::string_view MostColumn;

    constexpr ColumnBounds AtMost(double most) const
    {
        ColumnBounds bounds = *this;
        bounds.Most = most;
        return bounds;
    }

    constexpr ColumnBounds AtMostColumn(std::string_view column) const
    {
        ColumnBounds bounds = *this;
        bounds.MostColumn = column;
        return bounds;
    }

    /// `least` and `most` are the ends, with the values of the columns that they name. A float cell meets them as a
    /// float would hold them: a row that says 1.2 where the bound says 1.2 is at the bound, though its cell holds the
    /// float nearest to 1.2, which is a little more.
    template <class Cell>
    bool Holds(Cell value, double least, double most) const
    {
        if constexpr (std::is_same_v<Cell, float>)
            return HoldsExactly(value, static_cast<float>(least), static_cast<float>(most));
        else
            return HoldsExactly(value, least, most);
    }
    /// As in "more than 0 and at most 600", or "1 to the row's MAX_ZOMBIE_COUNT, 60".
    std::string Expected(double least, double most) const;

private:
    bool HoldsExactly(double value, double least, double most) const;
};

constexpr ColumnBounds AtLeast(double least)
{
    ColumnBounds bounds;
    bounds.Least = least;
    return bounds;
}

constexpr ColumnBounds Above(double least)
{
    ColumnBounds bounds = AtLeast(least);
    bounds.IsLeastExcluded = true;
    return bounds;
}

constexpr ColumnBounds Between(double least, double most)
{
    return AtLeast(least).AtMost(most);
}

/// Exactly what another column of the row says.
constexpr ColumnBounds SameAs(std::string_view column)
{
    ColumnBounds bounds;
    bounds.LeastColumn = column;
    bounds.MostColumn = column;
    return bounds;
}

// The kinds of number that many columns share.

/// Gold that the player pays or is paid. Every sum of gold stops at the ends of int.
inline constexpr ColumnBounds Gold = AtLeast(0);
/// From never to always.
inline constexpr ColumnBounds Chance = Between(0, 1);
/// A relative weight in a roll, small enough that a row's weights add up to a finite total.
inline constexpr ColumnBounds Weight = Between(0, 1e6);
/// Scales an attack, an interval, a price or a reward; it may be a percentage that another factor scales back. Three
/// multiply into a shot's attack, which between these ends stays within 1e-9 and 1e18: far from 0 and from the end of
/// a float. The gold that one scales is rounded to an int that stops at its ends.
inline constexpr ColumnBounds Factor = Between(0.001, 1e6);
/// Shots for each soldier, or a flame's milliseconds: four soldiers' shares with their class's extra must still add
/// up within an int.
inline constexpr ColumnBounds Ammunition = Between(1, 1e8);
/// The seconds that a sector may give the run timer: ten sectors of it still fit in the timer's two digits of
/// minutes. No wait within a sector is longer.
inline constexpr double LongestSectorTime = 599;
/// The seconds that the squad waits for a shot, and a burst's pause, after every factor. A weapon that waits longer
/// lets a zombie walk through its range between two shots.
inline constexpr double LongestShotInterval = 5;

} // namespace OrvaneGame
