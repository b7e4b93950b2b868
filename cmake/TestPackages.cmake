# Small but real Android packages, in packages/ beside the programs. Their keys are made with them, and never
# leave the build folder.
find_program(AAPT aapt REQUIRED)
find_program(APKSIGNER apksigner REQUIRED)
find_program(KEYTOOL keytool REQUIRED)
find_file(ANDROID_FRAMEWORK framework-res.apk PATH_SUFFIXES share/android-framework-res REQUIRED)

set(TEST_PACKAGES ${PROJECT_BINARY_DIR}/packages)
set(TEST_KEY_PASSWORD throwaway)
file(MAKE_DIRECTORY ${TEST_PACKAGES})

function(maruva_test_key name)
    add_custom_command(
        OUTPUT ${TEST_PACKAGES}/${name}.p12
        COMMAND ${CMAKE_COMMAND} -E rm -f ${name}.p12
        COMMAND ${KEYTOOL} -genkeypair -keyalg EC -validity 10000 -dname CN=Maruva -alias key
                -keystore ${name}.p12 -storepass ${TEST_KEY_PASSWORD}
        WORKING_DIRECTORY ${TEST_PACKAGES} VERBATIM)
endfunction()

function(maruva_test_package name application_id key)
    file(CONFIGURE OUTPUT ${TEST_PACKAGES}/${name}/AndroidManifest.xml CONTENT [[
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="${application_id}">
  <uses-sdk android:minSdkVersion="24"/>
  <application android:hasCode="false"/>
</manifest>
]])
    add_custom_command(
        OUTPUT ${TEST_PACKAGES}/${name}.apk
        COMMAND ${AAPT} package -f -M ${name}/AndroidManifest.xml -I ${ANDROID_FRAMEWORK} -F ${name}/unsigned.apk
        COMMAND ${APKSIGNER} sign --ks ${key}.p12 --ks-pass pass:${TEST_KEY_PASSWORD} --v4-signing-enabled false
                --out ${name}.apk ${name}/unsigned.apk
        DEPENDS ${TEST_PACKAGES}/${key}.p12 ${TEST_PACKAGES}/${name}/AndroidManifest.xml
        WORKING_DIRECTORY ${TEST_PACKAGES} VERBATIM)
    target_sources(test-packages PRIVATE ${TEST_PACKAGES}/${name}.apk)
endfunction()

add_custom_target(test-packages)
maruva_test_key(maker)
maruva_test_key(stranger)
maruva_test_package(genuine com.brelin.maruva2 maker)
maruva_test_package(foreign-signature com.brelin.maruva2 stranger)
maruva_test_package(other-app org.example.other maker)
