# Bakes every rock design (content/rocks/**/*.svg) into ${TESSARY_BAKED_CONTENT}/rocks: one command a design, so a
# build bakes only the designs that changed, or all of them when the baker or the colour catalogue changed.
# Colours snap to the shipped colour catalogue.
set(TESSARY_BAKED_CONTENT ${PROJECT_BINARY_DIR}/content-baked)
# A build may bake with another build's baker (the sanitizer build uses the release one, which is many times faster).
set(TESSARY_BAKER "" CACHE FILEPATH "tessary-bake program to bake with; empty: this build's own")
if(TESSARY_BAKER)
  set(baker ${TESSARY_BAKER})
  set(baker_dependency ${TESSARY_BAKER})
else()
  # A copy that changes only when the program's bytes do: relinking after an unrelated change bakes nothing.
  set(baker ${PROJECT_BINARY_DIR}/baker/tessary-bake)
  add_custom_command(
    OUTPUT ${baker}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tessary-bake> ${baker}
    DEPENDS tessary-bake
    VERBATIM)
  set(baker_dependency ${baker})
endif()
# Each bake holds grids of hundreds of megabytes: a few at a time. Its allocator asks for huge pages for them, which
# spares the kernel a fault for every 4 KB page (about a sixth of a bake's time) and changes nothing baked.
set(bake_environment GLIBC_TUNABLES=glibc.malloc.hugetlb=1)
set_property(GLOBAL APPEND PROPERTY JOB_POOLS bake=4)
set(TESSARY_ROCK_PALETTE ${PROJECT_SOURCE_DIR}/content/data/color_catalogue.json)

file(GLOB_RECURSE rock_designs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/rocks/*.svg)
set(baked_rocks)
foreach(design ${rock_designs})
  get_filename_component(name ${design} NAME_WE)
  set(stamp ${TESSARY_BAKED_CONTENT}/stamps/${name}.baked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ${bake_environment} ${baker} bake ${design} ${TESSARY_BAKED_CONTENT}/rocks --palette
            ${TESSARY_ROCK_PALETTE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${design} ${TESSARY_ROCK_PALETTE} ${baker_dependency}
    COMMENT "Baking rock ${name}"
    JOB_POOL bake
    VERBATIM)
  list(APPEND baked_rocks ${stamp})
endforeach()
add_custom_target(rocks ALL DEPENDS ${baked_rocks})

# The digits that rock surfaces draw their numbers with.
set(digit_atlas ${TESSARY_BAKED_CONTENT}/textures/number_digits.png)
add_custom_command(
  OUTPUT ${digit_atlas}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARY_BAKED_CONTENT}/textures
  COMMAND ${baker} digits ${digit_atlas}
  DEPENDS ${baker_dependency}
  COMMENT "Drawing the number digits"
  VERBATIM)
add_custom_target(digits ALL DEPENDS ${digit_atlas})

# Makes the sound effects (content/sounds/*.json) and music loops (content/music/*.json) from their sources into
# ${TESSARY_BAKED_CONTENT}/sounds and /music, one command a clip.
foreach(kind sounds music)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${kind}/*.json)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(clip ${TESSARY_BAKED_CONTENT}/${kind}/${name}.wav)
    add_custom_command(
      OUTPUT ${clip}
      COMMAND ${baker} sound ${source} ${TESSARY_BAKED_CONTENT}/${kind}
      DEPENDS ${source} ${baker_dependency}
      COMMENT "Making ${kind} ${name}"
      JOB_POOL bake
      VERBATIM)
    list(APPEND baked_sounds ${clip})
  endforeach()
endforeach()
add_custom_target(sounds ALL DEPENDS ${baked_sounds})
