#include "sleep/tform7.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm7::TForm7(app::App& app) : Form(app.Services().ui, "TForm7"), app_(app) {}

TForm7::~TForm7() = default;

void TForm7::FormCreate() {}

}  // namespace qlx::ui
