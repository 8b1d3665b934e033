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

// The component of Owner by its objectName; null when there is none of that
// type.
template <typename T = QObject>
T* FindNamed(const QObject& Owner, std::string_view Name) {
  return Owner.findChild<T*>(QString::fromLatin1(Name.data(), static_cast<qsizetype>(Name.size())));
}

}  // namespace zendra
