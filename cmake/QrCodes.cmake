find_program(QRENCODE qrencode REQUIRED)

# Draws a code as camera/NAME.png beside the programs, for the stand-in phone's camera to look at.
function(maruva_qr_code name text)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/camera)
    execute_process(COMMAND ${QRENCODE} --size=12 --margin=12 --foreground=1C242C --background=C9CDCB
                            --output=${PROJECT_BINARY_DIR}/camera/${name}.png ${text}
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()
