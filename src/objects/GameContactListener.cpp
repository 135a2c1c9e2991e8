/*
 * Passes Box2D's contact events on to the game objects that own the two bodies. Both events go
 * through one helper, which calls the chosen method on each owner with the other as its argument.
 */
#include "objects/GameContactListener.h"

#include "objects/GameObject.h"
#include "objects/PhysicsBody.h"

#include <box2d/b2_contact.h>

namespace torvane {
namespace {

// The member pointer still dispatches virtually, so the override of each object's own class is
// what runs.
void tellBoth(b2Contact* contact, void (GameObject::*hear)(GameObject*, b2Contact*)) {
    GameObject* first = PhysicsBody::ownerOf(contact->GetFixtureA());
    GameObject* second = PhysicsBody::ownerOf(contact->GetFixtureB());
    if (!first || !second)
        return;
    (first->*hear)(second, contact);
    (second->*hear)(first, contact);
}

} // namespace

void GameContactListener::BeginContact(b2Contact* contact) {
    tellBoth(contact, &GameObject::BeginContact);
}

void GameContactListener::EndContact(b2Contact* contact) {
    tellBoth(contact, &GameObject::EndContact);
}

} // namespace torvane
