set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-add is off so that a seed gives the same run on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 sees overlapping copies and overflows that are not there when it inlines std::string.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# gold links the tests in under a second. Debian 12's mold is quicker still, but now and then lays out a program that the
# loader refuses to start ("cannot apply additional memory protection after relocation").
add_link_options(-fuse-ld=gold)

set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(BAKED_DIR ${PROJECT_BINARY_DIR}/baked CACHE PATH "Where the baked sheets, sounds and the font go")
