#include "settings/tform8.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm8::TForm8(app::App& app) : Form(app.Services().ui, "TForm8"), app_(app) {}

TForm8::~TForm8() = default;

void TForm8::FormCreate() {}

}  // namespace qlx::ui
