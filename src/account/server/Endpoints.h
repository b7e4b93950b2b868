/*
 * Callers append these paths to the base address by plain concatenation, as PingServer does with
 * API_PING. None of them starts with a slash, so the base address has to end with one. A new path
 * should keep to the same form, or the joined address gets two slashes.
 */
#pragma once

/// The paths of the maker's API, below its base address.
namespace account {

constexpr const char* API_PING = "registration/health";
constexpr const char* API_LOGIN = "api/login";
constexpr const char* API_USERINFO = "api/common/getCurrentUserInfo";
constexpr const char* API_LOGOUT = "api/logout";
constexpr const char* API_UPLOADMENTALSTATESESSION = "api/common/uploadMentalStateSession";
constexpr const char* API_UPLOADCLASSICEXERCISERECORDS = "api/maruva/uploadSession";
constexpr const char* API_UPLOADBRAINTRACKEREXERCISERECORDS = "api/maruva/uploadQIRATrackerSession";
constexpr const char* API_QUERYEXERCISERECORDS = "api/maruva/queryMaruvaSessions";
constexpr const char* API_REGISTRATION = "registration";
constexpr const char* API_UPDATEUSERINFO = "api/common/updateUserInfo";
constexpr const char* API_RESETPASSWORD = "registration/resetPassword";
constexpr const char* API_DELETEACCOUNT = "api/common/deleteMyUser";
constexpr const char* API_CHECKVERSION = "registration/applicationValidation";

}  // namespace account
