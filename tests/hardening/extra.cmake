target_compile_definitions(hardening_tests PRIVATE
    ORVI_SAMPLE_PROJECT="${PROJECT_SOURCE_DIR}/examples/sample_project.xml")
