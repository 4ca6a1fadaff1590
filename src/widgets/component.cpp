/*
 * Ties each component to its backend and peer; realizing asks the backend for a peer at most once,
 * and form components register with their form when made and unregister when destroyed.
 */
#include "widgets/component.h"

#include "widgets/form.h"

namespace qlx::widgets {

Component::Component(Backend& backend, Form* form, std::string name)
    : backend_(&backend), form_(form), name_(std::move(name)) {}

Component::~Component() = default;

void Component::Realize() { CreateOwnPeer(); }

void Component::CreateOwnPeer() {
  if (realized_) return;
  realized_ = true;
  peer_ = backend_->CreatePeer(*this);
}

void Component::ReleasePeer() { peer_.reset(); }

FormComponent::FormComponent(Form& owner, std::string name)
    : Component(owner.GetBackend(), &owner, std::move(name)) {
  owner.AddComponent(*this);
}

FormComponent::~FormComponent() {
  // The peer is released before the form forgets the component.
  ReleasePeer();
  OwnerForm().RemoveComponent(*this);
}

void FormComponent::Realize() {
  if (OwnerForm().IsRealized()) CreateOwnPeer();
}

}  // namespace qlx::widgets
