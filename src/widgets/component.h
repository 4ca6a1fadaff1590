#pragma once
// Base of every control and component: a name, the backend, the owning form and the peer that shows
// it. Objects of the window layer are neither copyable nor movable: peers and parents point at them.
#include <memory>
#include <string>

#include "widgets/backend.h"
#include "widgets/peer.h"

namespace qlx::widgets {

class Form;

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  Component(Component&&) = delete;
  Component& operator=(Component&&) = delete;
  virtual ~Component();

  const std::string& Name() const { return name_; }
  Backend& GetBackend() const { return *backend_; }
  Form& OwnerForm() const { return *form_; }
  Peer* GetPeer() const { return peer_.get(); }

  // Asks the backend for a peer, once. A control made after its form was realized (a row of a list
  // frame, for example) must be realized by whoever made it; before that it shows nowhere.
  virtual void Realize();
  bool IsRealized() const { return realized_; }

 protected:
  Component(Backend& backend, Form* form, std::string name);

  // Tells the peer about a change; true when there is no peer or the peer applied it.
  bool Forward(Aspect aspect, int index = -1) { return peer_ ? peer_->Update(aspect, index) : true; }
  void CreateOwnPeer();
  void ReleasePeer();
  void SetOwnerForm(Form* form) { form_ = form; }

 private:
  Backend* backend_;
  Form* form_;
  std::string name_;
  std::unique_ptr<Peer> peer_;
  bool realized_ = false;
};

// A component that belongs to a form without being a window of it (timers, menus, image lists, tray
// icons, the taskbar indicator).
class FormComponent : public Component {
 public:
  ~FormComponent() override;
  void Realize() override;

 protected:
  FormComponent(Form& owner, std::string name);
};

}  // namespace qlx::widgets
