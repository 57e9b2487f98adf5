# The library looks for its sibling modules beside the executable, so this one has a folder to itself.
set_target_properties(without_modules_tests
    PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/without_modules)
