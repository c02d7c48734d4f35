#pragma once

namespace OrvaneBase
{

/// A table row. J is its JSON twin, the row as the file has it, and K the type of its key.
template <class J, class K>
class IAbstractData
{
public:
    virtual void Initialization(const J& source) = 0;
    virtual K GetDataID() const = 0;

protected:
    ~IAbstractData() = default;
};

/// The row whose columns are those of its twin, so that they are written down only once.
template <class J, auto KeyColumn = &J::INDEX>
struct TableRow : J, IAbstractData<J, int>
{
    using Twin = J;

    void Initialization(const J& source) override { static_cast<J&>(*this) = source; }
    int GetDataID() const override { return this->*KeyColumn; }
};

} // namespace OrvaneBase
