# cmake -DFROM=folder -DTO=folder -P link_dictionaries.cmake
# Links every file of FROM into TO (a program's folder), replacing old links.
file(GLOB files LIST_DIRECTORIES false ${FROM}/*)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  file(CREATE_LINK ${f} ${TO}/${name} SYMBOLIC)
endforeach()
