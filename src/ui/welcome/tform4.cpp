#include "ui/welcome/tform4.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm4::TForm4(app::App& app) : Form(app.Services().ui, "TForm4"), app_(app) {}

TForm4::~TForm4() = default;

void TForm4::FormCreate() {}

}  // namespace qlx::ui
