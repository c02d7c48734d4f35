# Fills bin/assets: the files under assets/ that the game reads, the font, and the models and sounds that tools/art
# makes.
set(ASSET_DIR "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets")

# Only the bake reads these, from the source tree: beside the game, editing them would change nothing.
set(bake_only_assets
    scenes/battle.json scenes/spawn_areas.json scenes/spawn_groups.json templates/battle templates/shots
    templates/zombies)
list(TRANSFORM bake_only_assets PREPEND "${ASSET_DIR}/" OUTPUT_VARIABLE copied_bake_only_assets)

file(GLOB_RECURSE authored_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
add_custom_command(OUTPUT authored.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${ASSET_DIR}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${copied_bake_only_assets}
    COMMAND ${CMAKE_COMMAND} -E copy "${GAME_FONT}" "${ASSET_DIR}/fonts/display.otf"
    COMMAND ${CMAKE_COMMAND} -E touch authored.stamp
    DEPENDS ${authored_assets} "${GAME_FONT}"
    COMMENT "Copying the assets" VERBATIM)

file(GLOB_RECURSE models_scripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/*.py")
file(GLOB_RECURSE sounds_scripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/sounds/*.py")
list(FILTER models_scripts EXCLUDE REGEX "/tools/art/sounds/")
# The city's shadows are baked from its layout.
file(GLOB city_layout CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/assets/scenes/city.json" "${PROJECT_SOURCE_DIR}/assets/scenes/city/*.json")
list(APPEND models_scripts ${city_layout})
foreach(kind models sounds)
    add_custom_command(OUTPUT ${kind}.stamp
        COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/art/build.py" ${kind} "${ASSET_DIR}"
        COMMAND ${CMAKE_COMMAND} -E touch ${kind}.stamp
        DEPENDS ${${kind}_scripts}
        COMMENT "Making the ${kind}" VERBATIM)
endforeach()

add_custom_target(assets ALL DEPENDS authored.stamp models.stamp sounds.stamp)

# The baked files, a target of their own because they need much of the engine built.
function(add_bake kind source output)
    add_custom_command(OUTPUT "${ASSET_DIR}/${output}"
        COMMAND bake ${kind} "${ASSET_DIR}" "${PROJECT_SOURCE_DIR}/assets" ${source} "${ASSET_DIR}/${output}"
        DEPENDS bake authored.stamp ${ARGN}
        COMMENT "Baking ${output}" VERBATIM)
    target_sources(baked_assets PRIVATE "${ASSET_DIR}/${output}")
endfunction()

add_custom_target(baked_assets ALL)
add_dependencies(baked_assets assets)
add_bake(entities scenes/battle.json baked/battle.scene models.stamp)
add_bake(navigation scenes/city.json baked/city.navigation)
