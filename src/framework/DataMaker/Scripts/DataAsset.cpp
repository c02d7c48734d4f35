#include "framework/DataMaker/Scripts/DataAsset.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace OrvaneBase
{

std::string DataAsset<>::ClassName() const
{
    const std::string name = boost::core::demangle(typeid(*this).name());
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace OrvaneBase
