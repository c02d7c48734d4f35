#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/DataMaker/Scripts/AbstractDataException.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "framework/DataMaker/Scripts/MonoSingleton.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneBase
{

/// Base of the manager T of one table: it turns JSON twins J into rows E, and keeps them in order and by their keys K.
/// Everything but FindObject by key and GetAllObjects expects Initialization to have come first.
template <class T, class J, class E, class K>
requires std::derived_from<E, IAbstractData<J, K>>
class AbstractDataManager : public MonoSingleton<T>
{
public:
    /// Starts over. After an error the rows that were registered so far stay.
    void Initialization(const std::vector<J>& sources)
    {
        objectList.emplace();
        objectDic.emplace();
        for (const J& source : sources)
        {
            E element;
            element.Initialization(source);
            RegisterObject(element);
        }
    }

    /// A repeated key throws, and leaves the row in the list only.
    virtual void RegisterObject(const E& element)
    {
        objectList.value().push_back(element);
        if (!objectDic->Add(element.GetDataID(), element))
            throw RepeatedKeyError(engine::TypeName<T>(), element.GetDataID());
    }

    virtual bool ContainsObject(const K& objectID) const { return ObjectDic().Contains(objectID); }
    virtual int Count() const { return static_cast<int>(ObjectList().size()); }

    /// Throws before the initialisation, and for a key that no row has.
    virtual const E& FindObject(const K& objectId) const
    {
        if (!objectDic)
            throw std::runtime_error(fmt::format("아직 초기화 되지 않았습니다.{}", engine::TypeName<T>()));
        const E* found = objectDic->Find(objectId);
        if (!found)
            throw std::runtime_error(fmt::format("[{}] 정의되지 않은 id:{} 입니다.", engine::TypeName<T>(), objectId));
        return *found;
    }

    /// The manager's own list; null before the initialisation.
    virtual const std::vector<E>* GetAllObjects() const { return objectList ? &*objectList : nullptr; }

    /// The name of the non-public field that keeps a property's value.
    static std::string GetFieldName(std::string_view fieldname) { return std::string(fieldname) + '_'; }

    /// The rows whose property has this value. Only a property that E keeps in a described non-public field is found;
    /// plain public columns are not.
    template <class Q>
    std::vector<const E*> FindObjects(const Q& value, std::string_view fieldname) const
    {
        const std::string storageName = GetFieldName(fieldname);
        std::vector<const E*> found;
        for (const E& row : ObjectList())
            if (Holds(row, storageName, value))
                found.push_back(&row);
        return found;
    }

    /// The first of them, or null.
    template <class Q>
    const E* FindObject(const Q& value, std::string_view fieldname) const
    {
        const std::vector<const E*> found = FindObjects(value, fieldname);
        return found.empty() ? nullptr : found.front();
    }

protected:
    const std::vector<E>& ObjectList() const { return objectList.value(); }
    const engine::OrderedMap<K, E>& ObjectDic() const { return objectDic.value(); }

private:
    template <class Q>
    static bool Holds([[maybe_unused]] const E& row, [[maybe_unused]] std::string_view storageName,
                      [[maybe_unused]] const Q& value)
    {
        bool isEqual = false;
        if constexpr (engine::DescribedClass<E>)
        {
            using namespace boost::describe;
            boost::mp11::mp_for_each<describe_members<E, mod_protected | mod_private>>([&](auto field) {
                if constexpr (requires { row.*field.pointer == value; })
                    isEqual = isEqual || (storageName == field.name && row.*field.pointer == value);
            });
        }
        return isEqual;
    }

    std::optional<std::vector<E>> objectList;
    std::optional<engine::OrderedMap<K, E>> objectDic;
};

/// The manager T of a table of TableRows.
template <class T, class Row>
using RowManager = AbstractDataManager<T, typename Row::Twin, Row, int>;

} // namespace OrvaneBase
