#pragma once
// The pictures of the device list's first column, as positions in the list's image strip.
namespace qlx::devices {

enum StatusImage : int {
  kNoAddressImage = 0,   // no address in the hosted network yet (red square, white cross)
  kInternetImage = 1,    // has its address and the Internet is reachable (green square, white tick)
  kNoInternetImage = 2,  // has its address, the Internet is not reachable (orange square, white bar)
};

// The picture of a device that has its address, by whether the Internet is reachable.
constexpr StatusImage AddressedImageFor(bool internet) {
  return internet ? kInternetImage : kNoInternetImage;
}

}  // namespace qlx::devices
