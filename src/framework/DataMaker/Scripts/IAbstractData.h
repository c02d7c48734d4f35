#pragma once

namespace OrvaneBase
{

/// A table row that fills itself from its JSON twin J and has a key of type K.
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
