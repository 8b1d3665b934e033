// Components are made with their form name as objectName.
#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <utility>

namespace zendra {

template <typename T, typename... Args>
T* Named(const char* Name, Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->setObjectName(QString::fromLatin1(Name));
  return object;
}

// Named, and added to Layout (a box layout of Parent).
template <typename T, typename Parent, typename Layout>
T* NamedIn(const char* Name, Parent* Owner, Layout* Into) {
  T* object = Named<T>(Name, Owner);
  Into->addWidget(object);
  return object;
}

// The component of Owner by its objectName; null when there is none of that
// type.
template <typename T = QObject>
T* FindNamed(const QObject& Owner, std::string_view Name) {
  return Owner.findChild<T*>(QString::fromLatin1(Name.data(), static_cast<qsizetype>(Name.size())));
}

}  // namespace zendra
