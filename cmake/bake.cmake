# Bakes every rock design (content/rocks/**/*.svg) into ${TESSARY_BAKED_CONTENT}/rocks: one command a design, so a
# build bakes only the designs that changed, or all of them when the baker or the colour catalogue changed.
# Colours snap to the shipped colour catalogue.
set(TESSARY_BAKED_CONTENT ${PROJECT_BINARY_DIR}/content-baked)
set(TESSARY_ROCK_PALETTE ${PROJECT_SOURCE_DIR}/content/data/color_catalogue.json)

file(GLOB_RECURSE rock_designs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/rocks/*.svg)
set(baked_rocks)
foreach(design ${rock_designs})
  get_filename_component(name ${design} NAME_WE)
  set(stamp ${TESSARY_BAKED_CONTENT}/stamps/${name}.baked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND tessary-tools bake ${design} ${TESSARY_BAKED_CONTENT}/rocks --palette ${TESSARY_ROCK_PALETTE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${design} ${TESSARY_ROCK_PALETTE} tessary-tools
    COMMENT "Baking rock ${name}"
    VERBATIM)
  list(APPEND baked_rocks ${stamp})
endforeach()
add_custom_target(rocks ALL DEPENDS ${baked_rocks})

# The digits that rock surfaces draw their numbers with.
set(digit_atlas ${TESSARY_BAKED_CONTENT}/textures/number_digits.png)
add_custom_command(
  OUTPUT ${digit_atlas}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARY_BAKED_CONTENT}/textures
  COMMAND tessary-tools digits ${digit_atlas}
  DEPENDS tessary-tools
  COMMENT "Drawing the number digits"
  VERBATIM)
add_custom_target(digits ALL DEPENDS ${digit_atlas})
