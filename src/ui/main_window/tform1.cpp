#include "ui/main_window/tform1.h"

#include "app/app.h"
#include "storage/settings_store.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm1::TForm1(app::App& app) : Form(app.Services().ui, "TForm1"), app_(app) { WireEvents(); }

TForm1::~TForm1() = default;

bool TForm1::IsEnglish() const { return lbl8.Caption() == "English"; }

void TForm1::WireEvents() {}

void TForm1::FormCreate() {}
void TForm1::StartDisplay() {}
void TForm1::FormShow() {}
void TForm1::ShowForHide() {}
void TForm1::FormCloseQuery(bool&) {}
void TForm1::FormKeyUp(int&) {}
void TForm1::FormResize() {}
void TForm1::FormDestroy() {}
void TForm1::lbl1Click() {}
void TForm1::lbl2Click() {}
void TForm1::LoadLang() {}
void TForm1::RunMonitorTickNow() {}

void TForm1::CurrentSizeForm1() {}
void TForm1::lvRes() {}
void TForm1::ApplyListLayout(bool) {}
void TForm1::PlusWinShow(int) {}
void TForm1::PlusWinHide(int) {}
void TForm1::btnShowClick() {}
void TForm1::btnHideClick() {}

void TForm1::ShowBalloon(const std::string&, const std::string&, int, int) {}
void TForm1::cltrycn1DblClick() {}
void TForm1::cltrycn1MinimizeToTray() {}
void TForm1::Exit1Click() {}
void TForm1::btnRun2Click() {}
void TForm1::cltrycn1Click() {}
void TForm1::cltrycn1MouseDown(int, int) {}
void TForm1::cltrycn1BalloonHintClick() {}
void TForm1::cltrycn1BalloonHintTimeout() {}

}  // namespace qlx::ui
