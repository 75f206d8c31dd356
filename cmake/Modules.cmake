set(OTTRA_TOP_FLOOR 6)

# Declares the library ottra_<folder>, with "_" for "/". LIBRARIES are the outside libraries that it calls.
macro(ottra_module folder)
    cmake_parse_arguments(MODULE "" FLOOR LIBRARIES ${ARGN})
    list(APPEND OTTRA_MODULES ${folder})
    set(OTTRA_FLOOR_${folder} ${MODULE_FLOOR})
    set(OTTRA_LIBRARIES_${folder} ${MODULE_LIBRARIES})
endmacro()

# The sources under <root>/<folder>, without those of modules that lie inside it.
function(ottra_module_sources result root folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
    foreach(other IN LISTS OTTRA_MODULES)
        if(other MATCHES "^${folder}/")
            list(FILTER sources EXCLUDE REGEX "/${root}/${other}/")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds the declared modules, and floor_<n>, which links that floor and all below it. The linker resolves cycles
# between archives by itself, so their order does not matter.
function(ottra_add_modules)
    foreach(floor RANGE ${OTTRA_TOP_FLOOR})
        add_library(floor_${floor} INTERFACE)
        if(floor GREATER 0)
            math(EXPR below "${floor} - 1")
            target_link_libraries(floor_${floor} INTERFACE floor_${below})
        endif()
    endforeach()

    foreach(folder IN LISTS OTTRA_MODULES)
        ottra_module_sources(sources src ${folder})
        if(NOT sources)
            continue()
        endif()
        string(MAKE_C_IDENTIFIER ottra_${folder} target)
        add_library(${target} STATIC ${sources})
        target_link_libraries(${target} PRIVATE ${OTTRA_LIBRARIES_${folder}})
        target_link_libraries(floor_${OTTRA_FLOOR_${folder}} INTERFACE ${target})
        # The rules of play and the level reader run in every deal that the journeys, the simulator and the bot play.
        if(folder MATCHES "^(base|engine|level|model/.*)$")
            ottra_compile_as(${target} hot)
        else()
            ottra_compile_as(${target} cold)
        endif()
    endforeach()
endfunction()
