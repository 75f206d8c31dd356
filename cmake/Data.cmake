# The target `data` fills <build>/data, where the programs look for it: baked files, and links to the folders that
# are read as they are, so that editing a layout needs no build.
set(OTTRA_DATA ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${OTTRA_DATA})
add_custom_target(data ALL)

set(OTTRA_DATA_AS_IS scenes layouts animations map store legal settings.json)
foreach(entry IN LISTS OTTRA_DATA_AS_IS)
    file(CREATE_LINK ../../../data/${entry} ${OTTRA_DATA}/${entry} SYMBOLIC)
endforeach()

# Offers one of the system's fonts to layouts under a name.
function(ottra_font name file)
    find_file(OTTRA_FONT_${name} ${file} PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype REQUIRED)
    file(MAKE_DIRECTORY ${OTTRA_DATA}/fonts)
    file(COPY_FILE ${OTTRA_FONT_${name}} ${OTTRA_DATA}/fonts/${name} ONLY_IF_DIFFERENT)
endfunction()

ottra_font(Body  quicksand/Quicksand-Bold.ttf)
ottra_font(Light quicksand/Quicksand-Medium.ttf)
ottra_font(Title lobstertwo/LobsterTwo-Bold.otf)
ottra_font(Serif vollkorn/Vollkorn-Bold.ttf)

# Adds data_<name>, which runs tools/bake/<name>.py on data/<name> whenever a file there has changed, come or gone.
function(ottra_bake name)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS data/${name}/* tools/bake/*.py)
    list(FILTER inputs EXCLUDE REGEX __pycache__)
    set(listing ${CMAKE_BINARY_DIR}/${name}.inputs)
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${inputs}" @ONLY)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/bake/${name}.py build ${CMAKE_SOURCE_DIR}/data/${name} ${OTTRA_DATA}/${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${inputs} ${listing} ${ARGN}
        COMMENT "Baking ${name}")
    add_custom_target(data_${name} DEPENDS ${stamp})
    add_dependencies(data data_${name})
endfunction()

file(GLOB map_geometry CONFIGURE_DEPENDS data/map/*.json)  # The chapters are painted round it.
ottra_bake(art ${map_geometry})
ottra_bake(audio)
ottra_bake(strings)

# The data archive. A player's downloaded copy is used only when its version is at least this one.
set(OTTRA_ARCHIVE_VERSION 1)
file(GLOB_RECURSE archive_inputs CONFIGURE_DEPENDS data/conf/*.table data/levels/*.json)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/archive.inputs CONTENT "${archive_inputs}" @ONLY)
add_custom_command(OUTPUT ${OTTRA_DATA}/_archivedata.bytes ${OTTRA_DATA}/_archivedata_hash.conf ${OTTRA_DATA}/conf.json
    COMMAND ottra-pack ${OTTRA_DATA} --archive-version ${OTTRA_ARCHIVE_VERSION}
    DEPENDS ottra-pack ${archive_inputs} ${CMAKE_BINARY_DIR}/archive.inputs data/settings.json
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the configuration and the levels")
add_custom_target(data_archive DEPENDS ${OTTRA_DATA}/_archivedata.bytes)
add_dependencies(data data_archive)
