#pragma once

#include "engine/core/Reflection.h"

/// What the sample baker makes. No system reads it.
struct Sample_RotateComponent
{
    float RotateSpeed = 0;
    float RotateCount = 0;

    BOOST_DESCRIBE_CLASS(Sample_RotateComponent, (), (RotateSpeed, RotateCount), (), ())
};
