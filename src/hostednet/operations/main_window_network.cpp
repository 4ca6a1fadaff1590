/*
 * Defines the main window's hosted-network handlers, whose bodies do nothing: LoadName and
 * ConvertOemFile report false, and GetWirelessIPv4Prefix always answers 0.0.0.0.
 */
#include "ui/main_window/tform1.h"

namespace qlx::ui {

void TForm1::UpdateCon() {}
bool TForm1::LoadName() { return false; }
void TForm1::LoadNamePas() {}
void TForm1::btn4Click() {}
void TForm1::btn2Click() {}
void TForm1::btn1Click() {}
void TForm1::btn3Click() {}
void TForm1::ApplyNetworkSettings() {}
std::string TForm1::GetWirelessIPv4Prefix() { return "0.0.0.0"; }
void TForm1::LoadAdapters() {}
bool TForm1::ConvertOemFile(const std::string&, const std::string&) { return false; }
void TForm1::FillAdapterList(const std::string&) {}
void TForm1::cbbAdapterEnter() {}
void TForm1::cbbAdapterChange() {}
void TForm1::btnRestartClick() {}

}  // namespace qlx::ui
