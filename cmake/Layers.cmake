# One library from every source file below the folder of that name, except those in module/. The remaining
# arguments are those of target_link_libraries.
function(maruva_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${name}/module/")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} ${ARGN})
endfunction()

# One test program from every source file below the folder of that name, linked with the layer it tests,
# if it is named after one.
function(maruva_tests layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer}/*.cpp)
    add_executable(${layer}-tests ${sources})
    target_link_libraries(${layer}-tests PRIVATE
        $<TARGET_NAME_IF_EXISTS:${layer}> ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${layer}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
