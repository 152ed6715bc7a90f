# What keeps the build fast: most of its time went into parsing Qt's headers
# (and GoogleTest's) again for every source file, into optimising test code
# that runs once, and into linking some forty test programs.
#
# Precompiled headers. orvanta_precompile(<target> <kind>) gives a target the
# precompiled header of its kind, one of the headers in cmake/pch/:
#   core    Qt Core and the standard library (the core libraries)
#   window  core, Qt Gui and Qt Widgets (the window library)
#   gtest   core, GoogleTest and GoogleMock (the core libraries' tests)
#   qtest   window and Qt Test (the window tests)
# orvanta_precompile_shared(<target> <kind>) lets the targets of one kind in
# one folder share one: the first builds it, the others reuse it
# (REUSE_FROM). Qt Test defines the test's build folder as a macro, hence one
# per folder. A precompiled header that does not fit a target is refused by
# the compiler (-Winvalid-pch says so) and the header is read as text
# instead, so a mistake costs time, never correctness; clang refuses a reused
# one whose macros differ outright, so with clang every target builds its
# own.
#
# Unity builds. With ORVANTA_UNITY_BUILD a library compiles its sources in
# batches of eight, one translation unit each: what the files share is
# compiled once a batch. Names at file scope (anonymous namespaces, static
# functions) are therefore unique within each library.
#
# Linking. lld links the test programs several times faster than the default
# linker, where it is installed (scripts/deps.sh installs it).
option(ORVANTA_PRECOMPILED_HEADERS "Precompile the Qt, standard and test framework headers" ON)
option(ORVANTA_UNITY_BUILD "Compile each library's sources in batches (unity build)" OFF)

set(ORVANTA_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
if(ORVANTA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Winvalid-pch)
endif()

if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(ORVANTA_LLD ld.lld)
  if(ORVANTA_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

function(orvanta_precompile target kind)
  if(ORVANTA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ORVANTA_PCH_DIR}/${kind}.h)
  endif()
endfunction()

function(orvanta_precompile_shared target kind)
  if(NOT ORVANTA_PRECOMPILED_HEADERS)
    return()
  endif()
  string(MD5 folder "${CMAKE_CURRENT_BINARY_DIR}")
  set(key ORVANTA_PCH_FIRST_${kind}_${folder})
  get_property(first GLOBAL PROPERTY ${key})
  if(NOT first OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set_property(GLOBAL PROPERTY ${key} ${target})
    target_precompile_headers(${target} PRIVATE ${ORVANTA_PCH_DIR}/${kind}.h)
  else()
    target_precompile_headers(${target} REUSE_FROM ${first})
  endif()
endfunction()

# A library of the program: its precompiled header, and its sources in
# batches when ORVANTA_UNITY_BUILD is on.
function(orvanta_library target kind)
  if(kind STREQUAL "core")
    orvanta_precompile_shared(${target} core)
  else()
    orvanta_precompile(${target} ${kind})
  endif()
  if(ORVANTA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# Test code runs once a build: optimising it cost more time than it saves.
# The code under test keeps the build type's optimisation. Called first in
# each folder of tests.
macro(orvanta_unoptimised_test_code)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-O0)
  endif()
endmacro()
