# One target that carries the language level, warnings, Qt defines and sanitizer flags.
add_library(frigano_defaults INTERFACE)
target_compile_features(frigano_defaults INTERFACE cxx_std_20)
target_compile_options(frigano_defaults INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${FRIGANO_WERROR}>:-Werror>)
target_compile_definitions(frigano_defaults INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_NO_URL_CAST_FROM_STRING
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    FRIGANO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    FRIGANO_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    FRIGANO_VERSION_PATCH=${PROJECT_VERSION_PATCH})
target_include_directories(frigano_defaults INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(FRIGANO_SANITIZE)
    target_compile_options(frigano_defaults INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(frigano_defaults INTERFACE -fsanitize=address,undefined)
endif()

# frigano_library(<name> SOURCES ... PUBLIC ... PRIVATE ...): the static library of one layer
# (an interface target while the layer has no sources yet). PUBLIC lists the layers and Qt
# modules its headers include, PRIVATE those only its sources need.
function(frigano_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_link_libraries(${name} PUBLIC frigano_defaults ${ARG_PUBLIC})
        if(ARG_PRIVATE)
            target_link_libraries(${name} PRIVATE ${ARG_PRIVATE})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE frigano_defaults ${ARG_PUBLIC})
    endif()
endfunction()
