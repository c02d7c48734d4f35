#pragma once

#include "engine/core/Reflection.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <type_traits>

/// A behaviour that lets go of its collections and references the moment it is destroyed. Numbers and flags keep their
/// values. Fields that it does not describe go with its memory, when the frame ends.
class BaseMonoBehaviour : public engine::Behaviour
{
protected:
    void OnDestroy() override { ReleaseFields(); }

    /// A class that describes its fields answers with `ReleaseFieldsOf(*this)`.
    virtual void ReleaseFields() {}

    template <class T>
    static void ReleaseFieldsOf([[maybe_unused]] T& self)
    {
        if constexpr (engine::DescribedClass<T>)
            engine::ForEachField(self, [](std::string_view, auto& field) { Release(field); });
    }

private:
    template <class Field>
    static void Release([[maybe_unused]] Field& field)
    {
        if constexpr (!std::is_arithmetic_v<Field> && std::is_move_assignable_v<Field>)
            field = Field();
    }

    /// A shared collection is emptied for its other holders too.
    template <class Held>
    static void Release(std::shared_ptr<Held>& field)
    {
        if constexpr (!std::is_const_v<Held>)
        {
            if constexpr (requires { field->clear(); })
                if (field)
                    field->clear();
        }
        field = nullptr;
    }
};
