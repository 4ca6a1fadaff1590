/*
 * Builds the device dialog on the app's UI services and keeps the app; FormCreate does nothing.
 */
#include "devices/tform5.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm5::TForm5(app::App& app) : Form(app.Services().ui, "TForm5"), app_(app) {}

TForm5::~TForm5() = default;

void TForm5::FormCreate() {}

}  // namespace qlx::ui
