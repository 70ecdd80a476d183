# The libFuzzer targets of fuzz/: with the option on, everything is built with coverage for the fuzzer and with the
# address and undefined-behaviour sanitizers, so that a finding stops the run. Needs clang.
option(TESSARY_FUZZ "Build the libFuzzer targets in fuzz/ (clang, with the sanitizers)" OFF)
if(TESSARY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
