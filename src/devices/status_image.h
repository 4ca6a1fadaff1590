#pragma once
// The pictures of the device list's first column, as positions in the list's image strip.
namespace qlx::devices {

enum StatusImage : int {
  kNoAddressImage = 0,   // no address in the hosted network yet (red square, white cross)
  kInternetImage = 1,    // has its address and the Internet is reachable (green square, white tick)
  kNoInternetImage = 2,  // has its address, the Internet is not reachable (orange square, white bar)
};

// The picture of a device that has its address; `internetState` is the main window's 1 (reachable) or
// 2 (not).
constexpr StatusImage AddressedImageFor(int internetState) {
  return internetState == 1 ? kInternetImage : kNoInternetImage;
}

}  // namespace qlx::devices
