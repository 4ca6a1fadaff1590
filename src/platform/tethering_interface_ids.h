#pragma once
// The interface identifiers of Windows' tethering API (the Mobile hotspot) and of the WinRT interfaces
// it hands out, in one table. The Win32 layer declares the interfaces' methods; the identifiers live
// here, without the system's headers, so that a test on any machine can check the generic ones: the
// identifier of a generic instance (an async operation of a result, a vector view of clients) is not
// chosen but derived from its signature, and a wrong one would only show on a user's PC.
#include <array>
#include <cstdint>
#include <string_view>

namespace qlx::platform::tethering {

struct InterfaceId {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::array<std::uint8_t, 8> data4;
  bool operator==(const InterfaceId&) const = default;
};

// ---- the classes' interfaces -------------------------------------------------------------------
inline constexpr InterfaceId kNetworkInformationStatics{
    0x5074F851, 0x950D, 0x4165, {0x9C, 0x15, 0x36, 0x56, 0x19, 0x48, 0x1E, 0xEA}};
inline constexpr InterfaceId kConnectionProfile{
    0x71BA143C, 0x598E, 0x49D0, {0x84, 0xEB, 0x8F, 0xEB, 0xAE, 0xDC, 0xC1, 0x95}};
inline constexpr InterfaceId kTetheringManagerStatics2{
    0x5B235412, 0x35F0, 0x49E7, {0x9B, 0x08, 0x16, 0xD2, 0x78, 0xFB, 0xAA, 0x42}};
inline constexpr InterfaceId kTetheringManagerStatics4{
    0xB3B9F9D0, 0xEBFF, 0x46A4, {0xA8, 0x47, 0xD6, 0x63, 0xD8, 0xB0, 0x97, 0x7E}};
inline constexpr InterfaceId kTetheringManager{
    0xD45A8DA0, 0x0E86, 0x4D98, {0x8B, 0xA4, 0xDD, 0x70, 0xD4, 0xB7, 0x64, 0xD3}};
inline constexpr InterfaceId kAccessPointConfiguration{
    0x0BCC0284, 0x412E, 0x403D, {0xAC, 0xC6, 0xB7, 0x57, 0xE3, 0x47, 0x74, 0xA4}};
inline constexpr InterfaceId kTetheringClientManager{
    0x91B14016, 0x8DCA, 0x4225, {0xBB, 0xED, 0xEE, 0xF8, 0xB8, 0xD7, 0x18, 0xD7}};
inline constexpr InterfaceId kTetheringClient{
    0x709D254C, 0x595F, 0x4847, {0xBB, 0x30, 0x64, 0x69, 0x35, 0x54, 0x29, 0x18}};
inline constexpr InterfaceId kHostName{
    0xBF8ECAAD, 0xED96, 0x49A7, {0x90, 0x84, 0xD4, 0x16, 0xCA, 0xE8, 0x8D, 0xCB}};
inline constexpr InterfaceId kTetheringOperationResult{
    0xEBD203A1, 0x01BA, 0x476D, {0xB4, 0xB3, 0xBF, 0x3D, 0x12, 0xC8, 0xF8, 0x0C}};

// ---- the async action, its handler, and what every async object also is -----------------------------
inline constexpr InterfaceId kAsyncInfo{
    0x00000036, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr InterfaceId kAsyncAction{
    0x5A648006, 0x843A, 0x4DA9, {0x86, 0x5B, 0x9D, 0x26, 0xE5, 0xDF, 0xAD, 0x7B}};
inline constexpr InterfaceId kAsyncActionCompletedHandler{
    0xA4ED5C81, 0x76C9, 0x40BD, {0x8B, 0xE6, 0xB1, 0xD9, 0x0F, 0xB2, 0x0A, 0xE7}};

// ---- generic instances, each with the signature it is derived from ---------------------------------
struct GenericInstance {
  InterfaceId id;
  std::string_view signature;
};

inline constexpr GenericInstance kAsyncOperationOfTetheringResult{
    {0x601B30ED, 0x9B7F, 0x54B6, {0xB6, 0x1B, 0x24, 0xA0, 0x9B, 0xC5, 0x63, 0x04}},
    "pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};"
    "rc(Windows.Networking.NetworkOperators.NetworkOperatorTetheringOperationResult;"
    "{ebd203a1-01ba-476d-b4b3-bf3d12c8f80c}))"};
inline constexpr GenericInstance kAsyncOperationOfTetheringResultCompletedHandler{
    {0xA936B927, 0x7537, 0x59C6, {0x89, 0xDE, 0x33, 0xF3, 0x6A, 0x97, 0x25, 0xAB}},
    "pinterface({fcdcf02c-e5d8-4478-915a-4d90b74b83a5};"
    "rc(Windows.Networking.NetworkOperators.NetworkOperatorTetheringOperationResult;"
    "{ebd203a1-01ba-476d-b4b3-bf3d12c8f80c}))"};
inline constexpr GenericInstance kVectorViewOfTetheringClients{
    {0xE21D6797, 0x4EF6, 0x553F, {0xB7, 0xF9, 0x5E, 0xD7, 0x4B, 0xCE, 0xBD, 0x7E}},
    "pinterface({bbe1fa4c-b0e3-4583-baef-1f1b2e483e56};"
    "rc(Windows.Networking.NetworkOperators.NetworkOperatorTetheringClient;"
    "{709d254c-595f-4847-bb30-646935542918}))"};
inline constexpr GenericInstance kVectorViewOfHostNames{
    {0xF4706AB1, 0x55A3, 0x5270, {0xAF, 0xB2, 0x73, 0x29, 0x88, 0xFE, 0x82, 0x27}},
    "pinterface({bbe1fa4c-b0e3-4583-baef-1f1b2e483e56};"
    "rc(Windows.Networking.HostName;{bf8ecaad-ed96-49a7-9084-d416cae88dcb}))"};
inline constexpr GenericInstance kVectorViewOfConnectionProfiles{
    {0x6DB1B492, 0x3852, 0x5DF8, {0xA2, 0x9D, 0x69, 0x44, 0x00, 0x2F, 0x58, 0xD4}},
    "pinterface({bbe1fa4c-b0e3-4583-baef-1f1b2e483e56};"
    "rc(Windows.Networking.Connectivity.ConnectionProfile;{71ba143c-598e-49d0-84eb-8febaedcc195}))"};

inline constexpr GenericInstance kGenericInstances[] = {
    kAsyncOperationOfTetheringResult, kAsyncOperationOfTetheringResultCompletedHandler,
    kVectorViewOfTetheringClients,    kVectorViewOfHostNames,
    kVectorViewOfConnectionProfiles,
};

}  // namespace qlx::platform::tethering
