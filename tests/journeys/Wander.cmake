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
    # The seeds that have found faults, with what they found. A change to the wanderer changes every walk: 9 and
    # 79 found theirs in its earlier form.
    maruva_wander(9)    # a token lost with a failed write, and a pop-up over the login page at the end
    maruva_wander(79)   # a kill during a session, and a wait that was timed from before an errand
    maruva_wander(204)  # a database moved aside twice while the storage failed its reads
    maruva_wander(207)  # the same
    maruva_wander(336)  # two pending sessions lost with a database moved aside while the storage failed its reads
    maruva_wander(340)  # a pop-up that asks to log in again, over the login page at the end
    maruva_wander(23159)  # a launch after the app closed itself, timed from the wait before it
endif()
