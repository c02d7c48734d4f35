/*
 * Covers the helpers that need no scene: number and currency text, collections, flags,
 * enumerations looked up by text or at run time, and copying by description. The small types
 * declared first are described to the reflection library, apart from one, so the helpers can list
 * their members. Text results depend on the current culture, which a test sets by keeping a
 * Culture object alive.
 */
#include "app/Registration.h"
#include "base/Utility/GameUtility_Copy.h"
#include "base/Utility/GameUtility_Enum.h"
#include "framework/GameSetting.h"
#include "game/Data/GameEnums.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace GameUtility;
using engine::Culture;
using testing::ElementsAre;

namespace
{

// The members are declared out of numeric order and one is -1, so the walk through the values can
// be told apart from declaration order.
enum class Access
{
    All = -1,
    Write = 2,
    Read = 1,
    Erase = 4,
};
BOOST_DESCRIBE_ENUM(Access, All, Write, Read, Erase)

struct Node
{
    std::string Name;
    std::vector<std::shared_ptr<Node>> Links;
};
BOOST_DESCRIBE_STRUCT(Node, (), (Name, Links))

struct Undescribed
{
    // It has no description of its members, which is what makes cloning it an error.
    std::string Name;
};

class Account
{
public:
    std::string Owner;
    const int Number = 0;

    int Gold() const { return gold_; }
    void SetGold(int gold) { gold_ = gold; }
    // Reading it throws, so copying must leave it out and go on. It is described ahead of Gold, so
    // stopping at the throw would lose the gold, and writing a debt would overwrite it.
    int Debt() const { throw std::runtime_error("unknown"); }
    void SetDebt(int debt) { gold_ = -debt; }

private:
    int gold_ = 0;

    BOOST_DESCRIBE_CLASS(Account, (), (Owner, Number, Debt, SetDebt, Gold, SetGold), (), ())
};

} // namespace

TEST(GameUtility, WritesNumbersInTheCurrentCulture)
{
    const Culture english("en_US");
    // A unit starts at ten of itself, and the rest is cut off, so 9999999 is 9999K and 1e7 is 10M.
    // Negative numbers stay unshortened. The last value has no exact float and is stored as 1e9,
    // which gives 1000M.
    const std::pair<float, const char*> shortNumbers[] = {{9999.7f, "9999"},      {10000, "10K"}, {9999999, "9999K"},
                                                          {1e7f, "10M"},          {1e10f, "10B"}, {-50000, "-50000"},
                                                          {999999999.0f, "1000M"}};
    for (const auto& [number, text] : shortNumbers)
        EXPECT_EQ(GetConvertNumber(number), text);
    const auto texts = [] {
        // Rates are in hundredths of a percent, so 1234 is 12.34%. The integer format rounds a
        // half away from zero, -1234.5 to -1235.
        return std::vector{GetCommaThreeDigits(1234567), GetCommaThreeDigits(1234.5f), GetRateFormat(1234),
                           GetRateFormat(50), GetIntFormat(-1234.5f)};
    };
    EXPECT_THAT(texts(), ElementsAre("1,234,567", "1,234.5", "12.34%", "0.5%", "-1235"));
    // The formatting helpers read the culture when they are called, so the same lambda now gives
    // German separators.
    const Culture german("de_DE");
    EXPECT_THAT(texts(), ElementsAre("1.234.567", "1.234,5", "12,34%", "0,5%", "-1235"));
}

TEST(GameUtility, KnowsOrdinalSuffixes)
{
    // 11, 13 and 112 take "th" despite their last digit, while 21 and 123 follow it. Negative
    // numbers get "th" too.
    const std::pair<int, const char*> cases[] = {{0, "th"},   {1, "st"},   {2, "nd"},  {3, "rd"},
                                                 {4, "th"},   {11, "th"},  {13, "th"}, {21, "st"},
                                                 {112, "th"}, {123, "rd"}, {-1, "th"}};
    for (const auto& [number, suffix] : cases)
        EXPECT_EQ(OrdinalSuffixOf(number), suffix) << number;
}

TEST(GameUtility, LooksCurrenciesUpBothWays)
{
    EXPECT_EQ(GetCurrencySymbol("usd"), "$");
    EXPECT_EQ(GetCurrencySymbol("KRW"), "₩");
    EXPECT_EQ(GetISOCurrencySymbol("€"), "EUR");
    EXPECT_EQ(GetCurrencySymbol(""), "");
    // An empty code yields empty text, but a symbol that belongs to no currency throws.
    EXPECT_THROW(GetISOCurrencySymbol("gold"), std::invalid_argument);
}

TEST(GameUtility, AnAbsentCollectionCountsAsEmpty)
{
    const std::vector<int> three = ConcatArrays<int>({{1}, {}, {2, 3}});
    const std::vector<int>* absent = nullptr;
    EXPECT_THAT(three, ElementsAre(1, 2, 3));
    EXPECT_TRUE(OutOfRange(0, absent) && OutOfRange(-1, three) && OutOfRange(3, &three) && IsNullOrEmpty(absent));
    EXPECT_FALSE(OutOfRange(2, three) || IsValidCollection(absent) || IsLast(1, three) || IsInner(4, 1, 3));
    // An index past the end, such as 5 of three, still counts as last, and the upper bound of a
    // range is inside it.
    EXPECT_TRUE(IsLast(5, three) && IsInner(3.0f, 1.0f, 3.0f));
    // Channels are divided by 255 without clamping, so 510 becomes 2.
    EXPECT_EQ(GetColor(510, 0, 255), (engine::Color{2, 0, 1, 1}));
}

TEST(GameUtility, ShufflingKeepsTheElements)
{
    std::vector<int> sorted(64);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::vector<int> shuffled = sorted;
    Shuffle(shuffled);
    // With 64 elements, a shuffle that happens to restore the order is practically impossible.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
}

TEST(GameUtility, MinusOneReadsAsNoFlagsWhenOneIsAdded)
{
    using enum Access;
    // A plain -1 stands for no flags here, so adding 4 and 1 gives 5 and adding none gives 0.
    // Removing takes -1 as all bits set, so without bit 0 it is -2.
    EXPECT_EQ(SetFlag(-1, {}), 0);
    EXPECT_EQ(SetFlag(-1, {4, 1}), 5);
    EXPECT_EQ(UnsetFlag(-1, {1}), -2);
    EXPECT_EQ(SetFlag(All, {}), All);
    // Flags are added one after another: Read with All gives -1, which then reads as none, so just
    // Erase is left.
    EXPECT_EQ(Set(Read, {All, Erase}), Erase);
    EXPECT_EQ(Set(EnumValue(All), {Read, Write}).Number, 3);
    EXPECT_EQ(Unset(EnumValue(All), {Read}).Number, -2);

    Access access = Read;
    SetFlag(&access, {Write, Erase});
    EXPECT_EQ(Unset(access, {Read, Erase}), Write);
    // HasBit needs one bit in common, as 5 and 6 share 4. HasBitExact needs all of them, so 0
    // passes and 6 fails on bit 1.
    EXPECT_TRUE(IsHaveFlag(access, Erase) && HasBit(std::any(5), std::any(6)) && HasBitExact(5, 0));
    EXPECT_FALSE(HasBitExact(5, 6) || IsHaveFlag(EnumValue(Read), EnumValue(Write)));
    EXPECT_EQ(ToFlag(Write), EnumValue(Erase));
    // The value is used as a shift count that wraps at 32, so -1 shifts by 31 and gives the lowest
    // int.
    EXPECT_EQ(ToFlag(All)->Number, std::numeric_limits<int>::min());
}

TEST(GameUtility, ParsesEnumerationsLooselyOrExactly)
{
    const Culture english("en_US");
    EXPECT_EQ(ParseEnum<WeaponType>("rifle"), WeaponType::RIFLE);
    // Names may differ in case and have spaces around them, and a list is joined as flags: 1 + 4 =
    // 5. Numbers are accepted as text, but an empty entry throws.
    EXPECT_EQ(ParseEnum<Access>(" read, ERASE"), Access{5});
    EXPECT_EQ(ParseEnum<Access>("-9"), Access{-9});
    EXPECT_THROW(ParseEnum<Access>("Read,"), std::invalid_argument);
    EXPECT_EQ(ParsingStringToEnumType<WeaponType>("RIFLE"), WeaponType::RIFLE);
    // The exact variant takes neither another case nor a number, and falls back to NONE instead of
    // throwing.
    for (const char* text : {"rifle", "2", ""})
        EXPECT_EQ(ParsingStringToEnumType<WeaponType>(text), WeaponType::NONE);
}

TEST(GameUtility, FindsEnumerationsAndTheirMembersAtRunTime)
{
    using OrvaneBase::GameSetting;
    // Lookups by text need the types registered first. A nested type is found by its full dotted
    // name, and "Target" alone is unknown.
    RegisterEnumerations();
    EXPECT_EQ(GetEnumValue("WeaponType", "RIFLE"), EnumValue(WeaponType::RIFLE));
    EXPECT_EQ(GetEnumValue("OrvaneBase.GameSetting.Target", "nothing"), EnumValue(GameSetting::Target::DEV));
    EXPECT_EQ(GetEnumValue("WeaponType", "", false), std::nullopt);
    EXPECT_EQ(GetEnumValue("Target"), std::nullopt);
    EXPECT_EQ(GetEnumValue("WeaponType", 99), EnumValue(WeaponType{99}));
    EXPECT_THROW(GetEnumValue("Target", 1), std::invalid_argument);
    // A negative index is raised to the first member, while one past the end throws.
    EXPECT_EQ(GetEnumValueByIndex("ZombieType", -5), EnumValue(ZombieType::DEFAULT));
    EXPECT_THROW(GetEnumValueByIndex("BgmType", 2), std::out_of_range);
    EXPECT_THAT(GetEnumTypeList<GameSetting>(),
                ElementsAre(&EnumType::Of<GameSetting::Target>(), &EnumType::Of<GameSetting::OSType>()));

    using enum Access;
    // The values are walked as if unsigned, 1, 2, 4 and then -1, so Erase leads to All. The last
    // one stays where it is, and 3, which is no member, leads to the first.
    for (const auto& [value, next] : {std::pair(Read, Write), {Erase, All}, {All, All}, {Access{3}, Read}})
        EXPECT_EQ(NextValue(value), EnumValue(next));
}

TEST(GameUtility, ADeepCloneKeepsItsShapeAndSharesNothing)
{
    const auto leaf = std::make_shared<Node>(Node{"leaf", {}});
    const auto root = std::make_shared<Node>(Node{"root", {leaf, leaf}});
    // The leaf points back at its root, so cloning has to remember the objects it has already
    // copied or it would not end. The leaf listed twice must likewise become one copy.
    leaf->Links = {root};
    const std::shared_ptr<Node> clone = Clone(root);

    EXPECT_NE(clone, root);
    EXPECT_NE(clone->Links[0], leaf);
    EXPECT_EQ(clone->Links[0]->Name, "leaf");
    EXPECT_EQ(clone->Links[0], clone->Links[1]);
    EXPECT_EQ(clone->Links[0]->Links[0], clone);
    // Both graphs are cycles of shared pointers, which would keep themselves alive unless a link
    // is cut.
    leaf->Links.clear();
    clone->Links.clear();

    EXPECT_EQ(DeepClone(std::shared_ptr<Node>()), nullptr);
    // The missing description is reported even though the pointer is null, whereas a null pointer
    // to a described type clones to null.
    EXPECT_THAT([] { DeepClone(std::shared_ptr<Undescribed>()); },
                testing::Throws<ArgumentError>(testing::Field(&ArgumentError::ArgumentName, "source")));
}

TEST(GameUtility, CopiesAndNamesPublicMembers)
{
    Account source;
    source.Owner = "Ace";
    source.SetGold(12);
    Account target;
    // The const Number has no setter and Debt cannot be read, so the owner and the gold are what
    // is carried over.
    CopyAllTo(source, target);
    EXPECT_EQ(target.Owner, "Ace");
    EXPECT_EQ(target.Gold(), 12);

    EXPECT_EQ(GetVariableName(&Account::Owner), "Owner");
    EXPECT_EQ(GetVariableName(&Account::Gold), "Gold");
    // A null member pointer matches no described member and gives an empty name.
    EXPECT_EQ(GetVariableName(static_cast<int Account::*>(nullptr)), "");
}
