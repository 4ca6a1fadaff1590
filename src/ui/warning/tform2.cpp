#include "ui/warning/tform2.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm2::TForm2(app::App& app) : Form(app.Services().ui, "TForm2"), app_(app) {}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {}

void TForm2::ShowWarning(std::string_view) {}

}  // namespace qlx::ui
