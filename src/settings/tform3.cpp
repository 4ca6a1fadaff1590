#include "settings/tform3.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm3::TForm3(app::App& app) : Form(app.Services().ui, "TForm3"), app_(app) {}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {}

}  // namespace qlx::ui
