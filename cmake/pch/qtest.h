// The window headers and Qt Test, which every window test includes
// (cmake/FastBuild.cmake).
#pragma once

#include "window.h"

#include <QtTest>
