// The core headers and GoogleTest with GoogleMock, which every test of the
// core libraries includes (cmake/FastBuild.cmake).
#pragma once

#include "core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
