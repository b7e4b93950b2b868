# maruva_wander(SEED [MINUTES 30]) walks the app at random from that seed as the test wander.SEED.
function(maruva_wander seed)
    cmake_parse_arguments(PARSE_ARGV 1 with "" "MINUTES" "")
    if(NOT with_MINUTES)
        set(with_MINUTES 30)
    endif()
    add_test(NAME wander.${seed}
             COMMAND maruva-journey --wander ${seed} --minutes ${with_MINUTES}
                     --out ${PROJECT_BINARY_DIR}/wander/${seed})
    set_tests_properties(wander.${seed} PROPERTIES TIMEOUT 300)
endfunction()

if(MARUVA_SANITIZERS)
    # Instrumented, a walk takes many times as long, so these are shorter.
    maruva_wander(1 MINUTES 5)
    maruva_wander(6 MINUTES 5)
else()
    # The seeds that have found faults, each with what it found.
    maruva_wander(1)
endif()
